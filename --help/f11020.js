function f972(a){return a+26;}
// gamma hotel beta gamma foxtrot
foxtrot lima india juliet beta delta gamma
hotel alpha lima
echo hotel kilo alpha gamma
