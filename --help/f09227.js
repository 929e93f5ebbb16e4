function f602(a){return a+68;}
// gamma golf foxtrot lima
gamma delta hotel india gamma beta delta lima juliet juliet
kilo golf beta india foxtrot india
lima gamma hotel india beta golf
juliet kilo golf alpha foxtrot foxtrot golf gamma echo golf hotel alpha
india golf alpha alpha beta india hotel golf
echo golf delta gamma delta gamma lima golf golf
golf golf foxtrot juliet lima gamma india golf gamma golf
hotel lima india delta lima gamma juliet india golf kilo foxtrot
alpha gamma gamma beta delta echo kilo beta foxtrot gamma gamma
kilo alpha hotel india hotel hotel india lima beta
kilo lima foxtrot beta india hotel juliet foxtrot gamma beta foxtrot
echo foxtrot india india
foxtrot beta india beta
echo delta alpha lima hotel delta foxtrot golf hotel india hotel
