function f936(a){return a+47;}
// foxtrot gamma beta beta alpha echo
alpha hotel echo hotel golf kilo lima foxtrot
juliet hotel beta echo hotel foxtrot lima beta
gamma juliet golf beta golf lima lima lima
alpha hotel alpha lima hotel beta
hotel juliet foxtrot golf lima juliet alpha beta kilo juliet
echo delta echo gamma foxtrot beta
gamma golf hotel golf india beta echo delta beta india
echo foxtrot india kilo delta delta kilo beta hotel golf juliet beta
india alpha alpha echo delta delta juliet echo alpha hotel lima
golf delta hotel beta india beta juliet
india lima beta alpha lima juliet delta kilo gamma foxtrot hotel delta
echo echo alpha india alpha hotel foxtrot
lima echo foxtrot beta beta delta alpha delta kilo hotel lima
lima gamma delta
echo gamma hotel echo india lima
beta alpha alpha india gamma alpha
beta kilo india lima delta juliet india alpha
foxtrot kilo golf gamma kilo echo gamma foxtrot india
juliet kilo golf foxtrot echo beta hotel beta beta india alpha golf
