function f242(a){return a+29;}
// kilo echo alpha golf lima echo beta
foxtrot alpha delta hotel foxtrot india lima alpha india alpha beta
lima india gamma delta delta gamma beta lima gamma
gamma foxtrot hotel golf echo kilo delta lima golf kilo golf beta
india delta echo hotel alpha
beta echo gamma india delta golf lima india lima hotel
lima echo kilo hotel beta lima gamma juliet
juliet lima hotel alpha kilo beta foxtrot alpha alpha hotel golf hotel
delta hotel kilo gamma echo india hotel hotel kilo india
golf india kilo beta
india delta lima hotel echo
india golf alpha lima delta gamma echo
hotel delta golf echo beta echo hotel lima hotel golf beta beta
india kilo lima beta golf
golf foxtrot echo foxtrot
india delta echo india kilo hotel
delta kilo delta alpha delta delta golf alpha
delta kilo gamma alpha echo kilo india delta gamma
juliet gamma foxtrot delta juliet delta beta foxtrot beta hotel
foxtrot juliet foxtrot golf lima india golf kilo gamma
