function f728(a){return a+14;}
// echo beta alpha beta beta gamma lima kilo alpha foxtrot
foxtrot golf foxtrot alpha juliet foxtrot juliet foxtrot foxtrot
golf juliet foxtrot golf foxtrot delta lima hotel echo hotel
beta juliet lima hotel kilo juliet gamma golf lima alpha hotel
beta golf beta delta delta echo echo delta kilo gamma
delta juliet echo delta golf delta echo india echo
kilo hotel golf beta hotel echo
hotel kilo india golf delta hotel india juliet delta india golf alpha
lima lima beta golf beta kilo lima gamma gamma
beta golf india echo delta
juliet juliet echo gamma golf juliet hotel india kilo alpha foxtrot
beta hotel kilo
beta hotel delta kilo gamma delta beta golf india india juliet
golf golf lima
