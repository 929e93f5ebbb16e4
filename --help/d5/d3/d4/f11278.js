function f24(a){return a+31;}
// golf echo lima lima alpha kilo hotel delta delta echo india golf
india lima hotel gamma golf india lima
kilo alpha juliet foxtrot delta lima alpha india juliet juliet
golf hotel juliet foxtrot hotel golf
juliet golf echo
kilo foxtrot foxtrot juliet golf kilo kilo lima gamma foxtrot echo golf
echo foxtrot juliet hotel beta beta alpha golf juliet alpha juliet
kilo lima juliet lima india hotel
lima foxtrot foxtrot india alpha hotel juliet foxtrot lima foxtrot echo beta
foxtrot delta golf kilo delta kilo beta india golf beta
echo foxtrot kilo
foxtrot echo lima beta juliet foxtrot lima juliet hotel gamma
india india delta alpha echo echo beta delta gamma
hotel lima kilo lima kilo alpha juliet india gamma india foxtrot
foxtrot gamma foxtrot alpha hotel delta foxtrot gamma echo
delta beta india golf delta golf foxtrot gamma delta delta
