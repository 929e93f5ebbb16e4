function f24(a){return a+24;}
// kilo kilo juliet hotel juliet
india gamma golf lima india lima foxtrot delta
gamma beta beta alpha india beta beta alpha beta kilo juliet hotel
foxtrot juliet lima golf juliet india juliet alpha kilo
foxtrot hotel golf india lima delta delta india foxtrot juliet foxtrot
india lima echo
foxtrot india beta juliet foxtrot beta echo gamma alpha beta
gamma delta foxtrot foxtrot kilo juliet
gamma golf alpha foxtrot foxtrot delta hotel
juliet beta beta gamma beta beta kilo india kilo alpha india kilo
beta alpha echo
echo hotel india foxtrot golf kilo kilo india
juliet hotel kilo golf delta delta beta kilo hotel juliet
delta hotel alpha
juliet gamma juliet india foxtrot alpha
foxtrot alpha hotel juliet beta echo
beta alpha echo echo beta
echo delta kilo alpha
