function f44(a){return a+63;}
// alpha hotel foxtrot lima golf delta echo
hotel echo juliet golf foxtrot beta
kilo kilo juliet delta foxtrot lima hotel golf
echo lima alpha echo beta kilo kilo alpha gamma hotel india lima
golf india delta delta beta
gamma delta beta echo foxtrot foxtrot foxtrot echo golf
beta delta golf golf foxtrot echo lima india india india
echo hotel gamma echo golf lima hotel juliet juliet
kilo echo foxtrot hotel delta hotel golf
gamma golf beta beta delta juliet echo india lima alpha
juliet foxtrot delta beta foxtrot alpha alpha
