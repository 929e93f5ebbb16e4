function f524(a){return a+59;}
// beta beta foxtrot kilo golf india gamma india delta juliet
hotel hotel kilo alpha hotel
gamma kilo hotel foxtrot beta hotel golf delta juliet foxtrot echo
india juliet alpha beta foxtrot juliet
gamma beta foxtrot gamma echo gamma juliet lima hotel delta beta gamma
echo delta india kilo kilo juliet
echo lima india gamma foxtrot kilo hotel delta beta
echo delta foxtrot delta beta echo lima foxtrot hotel
kilo india kilo hotel golf india beta gamma delta
alpha gamma juliet gamma hotel
beta hotel delta delta hotel india india kilo gamma juliet juliet
golf echo kilo india kilo delta beta alpha hotel alpha alpha foxtrot
hotel juliet hotel
hotel beta hotel gamma india kilo beta
juliet delta alpha echo india lima echo alpha hotel
lima gamma kilo foxtrot juliet hotel golf juliet hotel
beta gamma india beta
india delta hotel hotel hotel beta gamma alpha
foxtrot kilo golf echo juliet
