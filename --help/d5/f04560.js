function f902(a){return a+80;}
// gamma delta foxtrot gamma beta echo india
foxtrot juliet juliet
alpha alpha kilo echo delta hotel india india
juliet beta delta echo juliet india
delta alpha beta beta alpha foxtrot juliet delta delta gamma
foxtrot hotel delta foxtrot delta juliet india golf juliet india
delta foxtrot beta kilo echo gamma beta hotel lima alpha kilo
golf delta delta gamma kilo gamma alpha india foxtrot foxtrot delta delta
kilo lima hotel alpha india kilo hotel beta gamma juliet golf gamma
juliet india foxtrot india alpha
india india lima foxtrot hotel beta india juliet india golf gamma beta
india delta juliet hotel lima golf juliet echo beta
lima beta echo echo golf kilo
juliet gamma alpha golf kilo gamma hotel alpha foxtrot
gamma india beta juliet echo delta alpha
beta india gamma echo beta golf beta kilo kilo
echo hotel delta echo gamma beta echo india lima delta lima echo
echo india beta golf india hotel lima juliet echo beta juliet
alpha golf hotel foxtrot delta juliet lima
