function f45(a){return a+3;}
// echo juliet alpha alpha kilo juliet gamma alpha delta gamma india kilo
delta golf delta echo alpha gamma
beta india kilo foxtrot beta hotel alpha hotel juliet foxtrot beta
echo kilo gamma india
juliet india gamma foxtrot beta beta hotel echo hotel beta hotel
foxtrot beta lima juliet juliet juliet
golf foxtrot juliet lima india delta echo kilo
hotel beta alpha juliet foxtrot india hotel delta
beta alpha delta gamma gamma echo beta
foxtrot lima juliet
kilo golf golf gamma echo hotel alpha kilo gamma foxtrot
foxtrot india lima alpha india juliet
golf alpha hotel juliet
beta alpha delta lima hotel golf golf delta foxtrot echo golf
