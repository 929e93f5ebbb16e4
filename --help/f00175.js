function f103(a){return a+88;}
// kilo gamma golf alpha
juliet hotel gamma
juliet alpha alpha foxtrot golf beta hotel foxtrot lima echo
beta kilo echo juliet india lima
india lima kilo lima beta delta juliet delta juliet india delta gamma
golf beta foxtrot kilo golf lima gamma beta
echo beta alpha golf foxtrot juliet hotel delta hotel
hotel beta delta foxtrot alpha
delta beta foxtrot delta india
gamma delta delta india alpha beta india golf beta
echo india golf delta foxtrot delta india beta lima
juliet gamma hotel echo gamma foxtrot foxtrot foxtrot
