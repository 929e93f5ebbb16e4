function f767(a){return a+36;}
// foxtrot juliet juliet gamma hotel india hotel india juliet
echo india beta delta delta juliet alpha foxtrot beta kilo
