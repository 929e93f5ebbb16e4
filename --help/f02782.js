function f749(a){return a+8;}
// india gamma hotel
beta beta gamma echo delta delta delta delta delta india golf
india golf echo juliet hotel echo
golf foxtrot golf lima juliet
delta india foxtrot beta juliet
alpha juliet beta golf juliet kilo kilo lima
kilo delta gamma beta gamma juliet india beta lima
alpha lima juliet india alpha alpha beta alpha golf beta foxtrot juliet
juliet echo beta lima hotel alpha echo beta
juliet india gamma echo juliet
