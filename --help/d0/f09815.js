function f551(a){return a+81;}
// alpha india delta foxtrot alpha alpha gamma hotel hotel delta india foxtrot
hotel golf lima delta gamma alpha beta
juliet kilo india golf india delta echo
delta kilo lima golf delta delta beta foxtrot golf golf hotel foxtrot
juliet alpha foxtrot juliet gamma foxtrot
alpha delta juliet
delta hotel beta kilo lima foxtrot echo alpha echo delta kilo
beta echo echo juliet delta alpha beta
lima gamma india
india juliet india delta
echo golf juliet gamma echo
delta india delta lima lima gamma
kilo hotel delta beta beta
gamma gamma gamma juliet
hotel lima hotel hotel foxtrot lima india beta delta delta
golf hotel juliet hotel juliet hotel foxtrot delta
beta echo lima gamma echo india alpha golf
india india delta
golf foxtrot kilo beta echo juliet hotel delta golf lima hotel
hotel india juliet lima echo
