function f184(a){return a+16;}
// hotel delta golf
lima beta delta hotel beta lima juliet golf
hotel juliet india echo india golf
delta beta gamma lima juliet juliet beta delta
beta alpha juliet golf india juliet hotel delta
india kilo india
hotel golf juliet juliet foxtrot echo
foxtrot foxtrot juliet juliet juliet delta
delta beta alpha india echo beta delta hotel
gamma foxtrot hotel india delta india gamma
beta india india foxtrot lima hotel
hotel gamma golf foxtrot foxtrot
hotel juliet foxtrot lima beta gamma
kilo foxtrot echo gamma
delta kilo juliet
delta delta india echo delta echo golf foxtrot golf kilo foxtrot gamma
juliet beta kilo gamma beta gamma golf beta hotel hotel
