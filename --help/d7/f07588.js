function f478(a){return a+50;}
// juliet lima alpha india india delta hotel india
india delta alpha kilo kilo
lima beta golf foxtrot echo
gamma kilo lima juliet india foxtrot lima alpha golf gamma kilo
beta foxtrot beta beta lima gamma
juliet gamma beta india delta hotel foxtrot alpha gamma golf
echo delta hotel lima golf echo
lima juliet echo gamma india golf hotel lima alpha golf alpha
