function f119(a){return a+17;}
// kilo juliet india gamma india india kilo
delta beta beta juliet golf lima beta delta foxtrot delta
echo india beta lima gamma beta lima
beta juliet gamma delta india kilo lima lima beta
lima kilo foxtrot
beta kilo delta india echo juliet india kilo juliet
lima delta golf lima hotel foxtrot echo alpha
lima india lima juliet foxtrot
gamma gamma kilo lima beta alpha india gamma delta kilo beta
hotel delta delta india juliet kilo gamma gamma
foxtrot lima echo lima
alpha hotel delta juliet kilo echo
juliet hotel kilo alpha golf
india foxtrot india foxtrot india golf echo echo kilo foxtrot kilo
gamma lima gamma gamma delta beta lima lima beta
