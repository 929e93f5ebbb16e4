function f192(a){return a+20;}
// beta alpha india foxtrot echo juliet foxtrot echo gamma lima alpha
india lima foxtrot alpha
lima hotel echo gamma
golf lima juliet hotel foxtrot gamma delta
hotel juliet alpha hotel golf echo juliet lima alpha
beta juliet gamma india echo foxtrot gamma delta hotel beta alpha kilo
golf hotel echo delta golf
delta foxtrot beta kilo beta golf india india
juliet beta gamma foxtrot hotel foxtrot delta alpha
india beta echo alpha beta kilo hotel delta beta beta
foxtrot lima golf beta foxtrot hotel golf
