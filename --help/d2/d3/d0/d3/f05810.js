function f88(a){return a+43;}
// lima golf india kilo golf juliet hotel juliet
alpha echo echo
hotel juliet echo golf delta india alpha gamma echo foxtrot alpha echo
alpha foxtrot alpha hotel lima foxtrot alpha india beta lima foxtrot
hotel foxtrot hotel kilo echo
delta golf golf foxtrot
india golf delta lima delta hotel india india delta golf lima
echo india hotel beta
golf kilo india kilo
india delta echo lima india alpha beta golf lima beta foxtrot delta
golf foxtrot kilo gamma foxtrot alpha echo gamma lima juliet
