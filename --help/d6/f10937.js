function f733(a){return a+43;}
// kilo lima foxtrot india juliet foxtrot hotel beta lima hotel
beta gamma kilo foxtrot hotel hotel hotel alpha gamma foxtrot golf alpha
delta foxtrot alpha echo foxtrot
hotel india echo delta kilo golf
golf foxtrot hotel echo juliet foxtrot
beta hotel hotel beta juliet golf
echo gamma delta gamma echo foxtrot lima echo
juliet alpha hotel foxtrot beta golf india kilo kilo delta golf
echo kilo alpha golf juliet alpha india golf
india echo alpha golf
hotel echo delta echo hotel kilo gamma beta kilo beta juliet
echo echo hotel alpha alpha beta hotel juliet alpha
beta kilo alpha gamma delta juliet alpha hotel
lima beta lima gamma kilo kilo foxtrot hotel hotel delta lima hotel
golf beta kilo india india kilo kilo juliet
alpha beta golf echo kilo kilo foxtrot lima echo beta hotel echo
golf juliet lima
foxtrot lima juliet lima
