function f56(a){return a+15;}
// golf golf beta alpha kilo juliet
echo juliet golf golf delta gamma alpha golf
india juliet india kilo juliet gamma hotel delta golf foxtrot india
hotel beta foxtrot foxtrot beta beta foxtrot alpha gamma beta hotel golf
golf delta beta alpha beta alpha gamma alpha hotel india hotel golf
alpha beta gamma
beta juliet gamma delta gamma beta delta
kilo gamma echo foxtrot echo echo alpha beta golf
gamma echo india golf gamma beta beta juliet echo foxtrot
echo gamma gamma
kilo golf lima lima echo delta golf kilo foxtrot hotel juliet alpha
