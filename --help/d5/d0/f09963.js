function f667(a){return a+83;}
// kilo gamma hotel juliet lima delta hotel india india kilo
india delta hotel
alpha lima golf hotel beta delta juliet
golf hotel kilo echo lima gamma beta india gamma
golf golf echo echo echo india hotel kilo
kilo foxtrot gamma lima kilo juliet
echo kilo beta echo delta lima delta kilo india foxtrot golf alpha
golf echo india delta india gamma hotel alpha kilo delta kilo gamma
india echo delta beta
beta india delta alpha hotel kilo golf foxtrot gamma golf alpha echo
gamma delta juliet delta kilo alpha foxtrot
beta hotel juliet beta
india alpha alpha delta foxtrot
hotel delta beta
