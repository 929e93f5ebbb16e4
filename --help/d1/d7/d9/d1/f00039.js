function f701(a){return a+48;}
// india india kilo hotel juliet alpha foxtrot juliet lima beta echo
echo foxtrot alpha alpha hotel kilo echo foxtrot hotel
foxtrot juliet golf golf delta lima alpha gamma india lima beta foxtrot
beta foxtrot gamma hotel delta kilo echo delta india juliet
juliet beta kilo foxtrot
lima delta golf gamma hotel
golf gamma foxtrot kilo golf lima
alpha hotel juliet echo
juliet beta hotel foxtrot golf golf alpha foxtrot india golf delta kilo
echo alpha golf kilo foxtrot alpha alpha juliet
foxtrot hotel gamma delta golf
gamma hotel juliet gamma alpha foxtrot lima echo beta delta juliet hotel
gamma beta juliet lima india beta kilo juliet
