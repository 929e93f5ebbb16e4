function f11(a){return a+29;}
// alpha beta golf beta alpha foxtrot
gamma delta juliet juliet foxtrot kilo golf delta
lima india lima india
foxtrot hotel lima golf kilo
delta hotel kilo echo echo gamma hotel foxtrot echo
beta delta hotel alpha juliet lima juliet golf lima beta echo echo
alpha golf kilo beta
delta lima hotel juliet
hotel beta foxtrot lima kilo lima gamma beta india hotel delta
juliet gamma hotel kilo alpha alpha lima delta
kilo echo lima echo golf juliet gamma beta delta lima
delta golf juliet hotel echo gamma gamma gamma echo
gamma lima hotel india kilo
