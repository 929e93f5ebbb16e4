function f933(a){return a+90;}
// echo golf hotel gamma kilo gamma
juliet india juliet delta gamma india gamma
india lima echo juliet foxtrot
kilo juliet delta gamma kilo gamma echo gamma gamma hotel hotel
beta hotel golf hotel kilo alpha golf hotel delta
golf gamma gamma beta foxtrot india lima india india
golf echo india beta golf golf delta foxtrot lima
lima hotel kilo kilo alpha golf golf juliet india alpha hotel foxtrot
golf lima juliet hotel foxtrot kilo alpha
echo echo hotel foxtrot beta
gamma lima juliet beta alpha hotel india golf
