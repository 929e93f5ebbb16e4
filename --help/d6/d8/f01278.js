function f723(a){return a+49;}
// hotel india kilo lima juliet lima alpha
juliet hotel gamma delta alpha beta alpha
echo india lima
india delta kilo alpha
india lima india hotel hotel hotel alpha juliet kilo hotel kilo
india echo gamma foxtrot india echo echo
lima beta echo beta beta beta
lima alpha beta
alpha foxtrot foxtrot
kilo echo echo kilo lima
golf echo lima kilo juliet golf gamma
golf golf golf hotel lima golf alpha
echo gamma india kilo
india foxtrot india golf india beta gamma golf foxtrot foxtrot hotel
alpha echo echo golf
