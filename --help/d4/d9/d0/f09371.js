function f688(a){return a+20;}
// delta delta foxtrot beta india delta
delta kilo lima gamma beta delta
gamma foxtrot beta foxtrot echo foxtrot golf juliet beta beta gamma golf
echo hotel alpha golf juliet golf gamma beta juliet
india lima lima juliet echo alpha echo
lima echo juliet lima beta beta delta alpha
echo lima echo delta juliet juliet india
beta kilo india india alpha gamma golf hotel golf india golf juliet
foxtrot echo kilo foxtrot
lima golf kilo gamma kilo
echo lima india
lima delta beta echo gamma hotel
india beta alpha alpha juliet alpha
echo india gamma beta gamma hotel golf gamma hotel delta
india kilo gamma gamma golf juliet
india foxtrot gamma golf delta kilo gamma kilo delta delta
lima juliet india echo alpha juliet gamma lima india foxtrot
