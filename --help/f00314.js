function f398(a){return a+31;}
// delta echo beta kilo foxtrot golf golf golf kilo echo foxtrot
alpha echo golf echo lima beta foxtrot echo beta
gamma india golf
gamma hotel delta gamma delta gamma juliet echo
golf india golf india delta beta beta alpha juliet
kilo lima india gamma alpha alpha golf
alpha beta india lima golf echo kilo
alpha kilo hotel india juliet
echo beta delta echo alpha hotel juliet gamma gamma alpha echo echo
