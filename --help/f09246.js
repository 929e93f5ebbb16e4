function f342(a){return a+26;}
// juliet echo golf juliet hotel gamma kilo beta beta kilo juliet
alpha lima india hotel india golf lima gamma delta lima
alpha echo juliet juliet lima golf india juliet juliet golf beta alpha
beta lima alpha kilo juliet hotel lima kilo golf
alpha kilo delta juliet foxtrot alpha alpha foxtrot golf
echo kilo kilo golf juliet delta juliet alpha
kilo golf foxtrot echo gamma kilo alpha golf alpha beta gamma
golf alpha kilo
delta juliet beta beta beta foxtrot golf lima gamma foxtrot kilo
kilo india beta echo foxtrot juliet
lima india kilo juliet kilo echo
golf golf juliet gamma beta gamma
echo golf alpha foxtrot
delta beta india india gamma juliet kilo golf hotel kilo gamma
