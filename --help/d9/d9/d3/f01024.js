function f756(a){return a+66;}
// kilo foxtrot beta
delta echo juliet golf gamma alpha beta beta alpha india lima foxtrot
foxtrot echo india kilo kilo juliet echo hotel foxtrot delta golf
hotel delta golf kilo gamma foxtrot foxtrot juliet india hotel hotel
alpha alpha alpha delta beta golf echo
kilo kilo kilo gamma echo
lima gamma juliet gamma alpha india echo
india lima alpha lima gamma
alpha beta golf
juliet foxtrot lima
hotel alpha alpha beta hotel kilo gamma foxtrot
delta beta gamma beta gamma india india india echo hotel
alpha beta delta
india echo india
beta lima india india echo kilo golf hotel beta
india hotel hotel beta beta
gamma hotel kilo echo kilo foxtrot foxtrot
india delta echo india lima alpha gamma delta foxtrot
beta foxtrot hotel juliet delta foxtrot
alpha hotel lima
