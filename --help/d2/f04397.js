function f830(a){return a+71;}
// kilo gamma echo gamma
foxtrot foxtrot hotel echo hotel
india lima echo alpha foxtrot india
lima juliet foxtrot echo
hotel lima beta echo delta gamma kilo
juliet india kilo delta kilo juliet lima foxtrot hotel lima india
delta echo hotel golf juliet golf
delta delta alpha lima juliet
golf beta india hotel gamma india golf lima alpha
juliet gamma hotel india delta echo hotel kilo juliet delta
foxtrot juliet hotel alpha
foxtrot hotel lima gamma gamma juliet kilo golf echo golf juliet
kilo hotel golf alpha hotel
beta juliet kilo golf
beta lima golf
alpha kilo kilo echo kilo beta echo beta
kilo alpha juliet juliet alpha delta lima gamma
delta echo golf hotel hotel hotel hotel delta golf
