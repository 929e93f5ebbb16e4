function f71(a){return a+0;}
// hotel juliet foxtrot lima delta echo
delta beta india echo delta golf india lima
beta gamma hotel
hotel beta gamma hotel
echo india alpha
hotel golf beta golf kilo delta lima kilo golf lima lima
lima alpha foxtrot juliet delta gamma echo alpha india
juliet beta lima delta foxtrot foxtrot echo golf echo alpha juliet
golf juliet lima foxtrot delta india
lima beta hotel india gamma
hotel golf delta gamma
alpha delta juliet alpha
gamma gamma juliet foxtrot foxtrot
alpha golf lima hotel kilo hotel
hotel delta kilo kilo hotel
hotel gamma beta juliet india echo lima
beta foxtrot foxtrot india
