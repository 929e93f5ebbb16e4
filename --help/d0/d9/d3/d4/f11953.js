function f196(a){return a+45;}
// alpha lima golf foxtrot beta golf echo
echo delta foxtrot foxtrot lima hotel
gamma juliet juliet hotel
juliet hotel foxtrot beta golf hotel beta
delta beta india gamma juliet kilo lima
kilo juliet india echo beta kilo gamma juliet india beta delta
delta foxtrot kilo beta juliet juliet gamma
delta delta gamma alpha beta kilo foxtrot golf india beta
gamma echo kilo lima
beta india echo india lima gamma beta gamma
foxtrot golf hotel foxtrot juliet juliet lima beta hotel
juliet lima hotel gamma
india gamma juliet alpha hotel alpha foxtrot gamma kilo beta foxtrot
foxtrot alpha lima
