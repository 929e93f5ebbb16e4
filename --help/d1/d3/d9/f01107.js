function f145(a){return a+8;}
// india india gamma juliet kilo echo lima kilo
india india delta juliet hotel foxtrot alpha delta
echo echo gamma hotel
kilo india juliet alpha juliet
kilo gamma india hotel echo india foxtrot beta kilo gamma
juliet lima kilo alpha echo india beta lima delta
echo lima lima india
hotel delta foxtrot golf
delta foxtrot juliet echo hotel juliet
india kilo kilo delta juliet
juliet india hotel lima foxtrot golf echo alpha alpha foxtrot juliet golf
gamma golf delta kilo gamma alpha india kilo alpha golf lima
echo foxtrot echo
alpha india hotel echo kilo delta juliet india lima
kilo foxtrot echo foxtrot
