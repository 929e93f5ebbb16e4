function f122(a){return a+64;}
// kilo alpha echo gamma lima kilo hotel beta kilo delta juliet delta
alpha lima alpha lima
foxtrot kilo alpha india india gamma kilo beta juliet alpha
delta kilo hotel echo alpha delta
delta lima lima kilo kilo echo alpha delta delta
india foxtrot india delta echo hotel beta india gamma kilo golf lima
gamma hotel beta alpha hotel
foxtrot juliet lima hotel juliet india golf kilo beta juliet
echo juliet foxtrot echo lima india juliet foxtrot delta beta india echo
india india golf echo golf hotel india delta hotel golf echo
gamma alpha kilo lima golf
delta juliet hotel delta beta kilo echo foxtrot kilo delta india
delta golf foxtrot
lima lima hotel echo juliet lima hotel golf
