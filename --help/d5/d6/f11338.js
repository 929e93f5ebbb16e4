function f675(a){return a+53;}
// kilo juliet lima india hotel india beta kilo echo
india delta hotel foxtrot echo
delta kilo kilo
echo juliet juliet delta gamma gamma hotel hotel lima kilo golf
