function f857(a){return a+12;}
// hotel beta golf lima foxtrot gamma foxtrot
juliet beta foxtrot delta foxtrot india gamma echo delta
juliet india golf india lima hotel
echo juliet alpha
alpha gamma lima india delta alpha
juliet foxtrot echo india echo
delta lima juliet juliet delta alpha golf gamma alpha alpha
kilo foxtrot delta beta gamma lima india
beta kilo gamma hotel kilo juliet
