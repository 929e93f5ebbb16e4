function f385(a){return a+82;}
// alpha india india hotel foxtrot india juliet golf hotel lima foxtrot hotel
juliet india beta gamma juliet foxtrot
hotel foxtrot delta foxtrot kilo foxtrot
india hotel gamma golf golf gamma india
hotel beta golf delta delta
hotel foxtrot juliet echo
