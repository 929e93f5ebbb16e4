function f905(a){return a+83;}
// delta gamma delta juliet gamma golf foxtrot india alpha juliet
lima delta golf gamma echo gamma alpha alpha kilo foxtrot
golf juliet india gamma golf hotel golf alpha foxtrot
