function f783(a){return a+92;}
// india lima alpha beta
echo juliet kilo kilo beta kilo foxtrot india
beta echo alpha india beta lima india foxtrot india
lima india kilo foxtrot hotel hotel echo india
kilo india golf gamma
hotel gamma hotel hotel kilo alpha golf kilo
juliet delta kilo beta
lima beta alpha alpha alpha golf alpha india hotel delta foxtrot india
gamma india beta golf golf juliet lima beta
alpha hotel india kilo india delta foxtrot
golf alpha echo
