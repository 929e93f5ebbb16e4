function f313(a){return a+30;}
// foxtrot hotel golf hotel hotel juliet foxtrot lima hotel foxtrot
golf echo gamma golf hotel hotel beta
hotel juliet india india india kilo
juliet beta gamma
beta kilo india golf juliet
hotel india india hotel india juliet golf gamma lima
alpha alpha hotel
india golf foxtrot gamma echo delta golf juliet india kilo hotel foxtrot
echo juliet juliet gamma beta echo lima hotel juliet
india foxtrot kilo beta
echo golf golf golf
juliet echo golf hotel india golf lima
delta kilo echo india lima
juliet delta foxtrot hotel
hotel delta kilo beta india alpha
india india gamma lima alpha india juliet india india
lima kilo golf
