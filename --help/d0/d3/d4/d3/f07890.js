function f694(a){return a+56;}
// juliet india delta
lima hotel hotel foxtrot
juliet gamma lima alpha golf beta lima lima gamma lima echo
delta lima lima beta hotel
delta juliet juliet hotel delta gamma delta
kilo delta alpha hotel beta
foxtrot beta india alpha lima gamma hotel beta kilo
foxtrot kilo beta kilo kilo foxtrot juliet juliet
juliet foxtrot kilo delta beta india india delta
golf echo beta lima
