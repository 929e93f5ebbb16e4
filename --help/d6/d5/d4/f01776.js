function f510(a){return a+0;}
// foxtrot gamma gamma beta delta kilo
gamma golf gamma gamma echo golf delta india
alpha kilo foxtrot gamma echo kilo delta india hotel
echo kilo foxtrot
alpha foxtrot alpha lima hotel hotel echo india beta
golf delta juliet beta lima golf alpha alpha golf
alpha foxtrot golf foxtrot juliet lima hotel beta alpha
foxtrot golf echo foxtrot foxtrot beta kilo beta gamma alpha golf beta
