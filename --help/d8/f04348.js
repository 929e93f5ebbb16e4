function f663(a){return a+4;}
// india india juliet india lima
echo foxtrot hotel juliet gamma beta echo gamma foxtrot lima lima golf
gamma india beta beta gamma beta kilo beta echo juliet
india foxtrot alpha lima hotel lima lima golf alpha india golf kilo
beta kilo india gamma delta
golf india alpha gamma alpha beta gamma
alpha hotel foxtrot gamma foxtrot beta foxtrot lima golf gamma
gamma beta echo kilo alpha foxtrot golf juliet
beta golf juliet gamma alpha golf gamma kilo gamma india juliet
foxtrot golf foxtrot foxtrot hotel juliet lima lima
gamma delta alpha
hotel gamma delta hotel delta
kilo delta lima delta kilo foxtrot hotel india
beta golf delta foxtrot beta alpha juliet juliet kilo kilo
golf india foxtrot juliet foxtrot delta echo lima delta lima
golf hotel echo delta kilo juliet juliet gamma gamma juliet beta
kilo lima lima hotel juliet india beta delta foxtrot gamma
