function f415(a){return a+95;}
// beta beta foxtrot golf foxtrot alpha india delta kilo gamma
india kilo beta delta hotel lima
delta beta beta hotel kilo gamma delta hotel hotel foxtrot lima juliet
juliet foxtrot hotel echo foxtrot juliet golf echo
gamma delta delta india delta lima beta beta
beta juliet lima delta delta hotel hotel golf
lima juliet india kilo juliet echo foxtrot beta beta beta echo
alpha juliet kilo alpha beta india delta juliet golf golf echo
gamma gamma india foxtrot kilo lima foxtrot juliet
delta golf hotel india juliet kilo
echo juliet beta golf juliet echo hotel india alpha beta
beta delta delta india gamma alpha lima kilo
hotel alpha foxtrot foxtrot beta india kilo lima juliet
echo hotel foxtrot
alpha alpha echo foxtrot foxtrot juliet hotel foxtrot foxtrot
gamma foxtrot hotel hotel echo echo delta
foxtrot beta delta juliet echo
foxtrot delta hotel foxtrot kilo gamma echo beta gamma foxtrot golf
golf juliet lima beta golf alpha alpha
