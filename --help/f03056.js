function f608(a){return a+52;}
// gamma hotel foxtrot beta foxtrot golf echo golf alpha lima
foxtrot echo lima lima juliet juliet kilo echo india kilo
lima beta golf golf beta beta hotel
india juliet india gamma foxtrot juliet beta gamma delta alpha foxtrot delta
