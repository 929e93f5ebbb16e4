function f760(a){return a+45;}
// gamma gamma echo india india hotel foxtrot india echo hotel beta
lima india beta delta
beta alpha delta alpha delta golf
beta golf golf foxtrot golf golf
echo alpha india hotel lima
beta lima lima alpha india india gamma golf foxtrot golf
alpha juliet alpha india lima kilo lima delta alpha kilo
foxtrot hotel kilo beta golf gamma hotel alpha lima alpha juliet alpha
hotel juliet beta india juliet lima
india gamma delta beta juliet echo
india lima delta hotel kilo beta hotel india foxtrot hotel lima kilo
kilo golf foxtrot india alpha
golf alpha india lima foxtrot beta india echo delta alpha alpha foxtrot
hotel golf beta foxtrot
foxtrot echo india lima beta alpha juliet beta alpha kilo delta
golf echo golf beta india golf juliet golf
