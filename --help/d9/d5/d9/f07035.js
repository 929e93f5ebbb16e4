function f490(a){return a+86;}
// beta golf golf
juliet beta juliet echo lima india india hotel hotel lima
india beta echo alpha hotel gamma kilo gamma juliet kilo delta beta
foxtrot juliet golf kilo beta juliet delta lima india
echo delta gamma golf foxtrot hotel foxtrot alpha
alpha lima golf beta kilo delta kilo gamma kilo
lima foxtrot delta echo
beta delta hotel
alpha lima golf alpha beta alpha golf beta
kilo beta kilo india lima golf kilo lima india delta
echo kilo golf lima golf gamma beta
beta hotel india beta beta alpha
hotel delta lima
beta lima juliet india echo alpha kilo
alpha juliet echo alpha foxtrot
hotel juliet beta beta juliet alpha gamma
hotel foxtrot hotel echo delta lima juliet alpha foxtrot
