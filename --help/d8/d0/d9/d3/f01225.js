function f5(a){return a+5;}
// gamma echo hotel echo lima gamma kilo gamma
alpha kilo india golf gamma kilo echo kilo hotel gamma
india lima foxtrot echo india foxtrot golf kilo kilo lima india hotel
beta alpha gamma delta delta
delta echo india beta
juliet echo kilo juliet lima hotel juliet
india kilo beta india echo hotel alpha beta juliet
delta gamma kilo delta
foxtrot lima lima juliet lima alpha echo juliet delta
alpha gamma gamma india lima echo
kilo alpha alpha beta golf
alpha hotel delta delta juliet
juliet lima gamma alpha lima delta gamma india kilo beta
juliet gamma juliet echo alpha
juliet beta india delta golf echo gamma hotel juliet gamma hotel
foxtrot juliet hotel india hotel delta gamma kilo delta gamma
gamma lima juliet foxtrot
gamma alpha juliet lima lima kilo
foxtrot alpha lima lima
alpha golf hotel kilo lima
