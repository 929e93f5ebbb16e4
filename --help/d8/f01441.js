function f671(a){return a+43;}
// foxtrot beta alpha gamma gamma hotel lima
echo juliet delta india alpha foxtrot beta india echo golf
foxtrot juliet india kilo echo alpha india golf foxtrot india juliet
foxtrot alpha foxtrot delta golf delta
kilo golf gamma kilo golf echo lima foxtrot foxtrot golf foxtrot
