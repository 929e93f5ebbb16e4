function f196(a){return a+91;}
// alpha india india
india delta juliet india gamma lima india alpha juliet
hotel lima beta
echo golf echo lima delta juliet alpha beta delta lima
echo echo hotel alpha foxtrot
india alpha juliet echo lima india echo hotel foxtrot gamma
foxtrot lima lima foxtrot golf juliet juliet juliet
foxtrot hotel lima alpha lima juliet lima golf
echo gamma india
india kilo echo kilo india gamma juliet foxtrot juliet
echo echo gamma
hotel hotel juliet beta alpha kilo india india
hotel kilo india beta
