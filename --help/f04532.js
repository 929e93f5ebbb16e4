function f847(a){return a+45;}
// delta beta india beta hotel
kilo juliet hotel hotel delta kilo india juliet india gamma
beta foxtrot hotel golf
beta delta alpha beta alpha golf golf kilo delta lima golf delta
golf lima gamma echo beta golf echo alpha lima
golf delta kilo
beta echo juliet beta kilo kilo echo gamma foxtrot
kilo foxtrot golf delta
alpha juliet juliet delta juliet beta india alpha hotel lima
hotel gamma foxtrot golf india hotel
hotel delta alpha hotel foxtrot juliet echo delta juliet hotel
foxtrot juliet echo india
foxtrot golf juliet delta juliet golf golf beta echo juliet kilo
gamma delta echo juliet alpha juliet gamma delta echo
golf gamma kilo alpha
echo juliet hotel india
