function f367(a){return a+83;}
// golf juliet lima lima kilo hotel delta golf golf gamma golf india
juliet beta hotel delta
india delta golf india lima kilo delta kilo alpha foxtrot hotel
beta juliet lima hotel india kilo beta delta juliet juliet
delta foxtrot kilo hotel juliet
juliet foxtrot gamma alpha hotel juliet hotel golf alpha gamma gamma beta
foxtrot echo juliet delta gamma gamma india delta beta india delta
hotel gamma beta foxtrot india hotel kilo
