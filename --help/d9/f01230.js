function f476(a){return a+14;}
// kilo delta golf golf india golf golf golf beta india
lima golf delta alpha golf
lima kilo juliet alpha juliet alpha juliet india kilo
alpha beta lima juliet delta india foxtrot
alpha kilo delta foxtrot beta foxtrot
foxtrot lima echo echo juliet hotel juliet
gamma lima beta golf juliet delta lima beta alpha delta alpha
hotel lima hotel
hotel lima beta
gamma hotel delta alpha foxtrot lima golf foxtrot echo india alpha
beta juliet lima foxtrot
kilo kilo alpha gamma
gamma delta kilo beta juliet
beta alpha gamma
juliet foxtrot foxtrot india lima juliet kilo gamma
lima gamma juliet gamma gamma hotel foxtrot india lima
kilo hotel alpha juliet delta lima alpha alpha golf beta kilo
alpha juliet gamma hotel juliet foxtrot lima juliet alpha
