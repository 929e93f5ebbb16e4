function f600(a){return a+78;}
// foxtrot india hotel delta alpha hotel gamma beta
echo echo india
beta beta alpha gamma juliet alpha kilo lima alpha lima
echo lima foxtrot delta juliet golf delta beta beta gamma
india beta juliet hotel alpha foxtrot
delta beta juliet
lima hotel golf
india india golf india lima foxtrot delta lima foxtrot gamma
foxtrot golf gamma juliet alpha hotel golf delta kilo juliet india
alpha beta juliet echo
india alpha india
india delta beta foxtrot beta alpha lima alpha
gamma golf alpha india lima foxtrot echo kilo juliet
india lima beta kilo delta alpha golf golf echo
golf juliet echo foxtrot gamma lima delta gamma lima foxtrot kilo
alpha lima golf golf echo delta
india lima kilo india foxtrot echo gamma kilo alpha golf
foxtrot beta juliet golf gamma
